// Fuzz target of the command line: the splitter on any text and separator, parts quoted
// and joined by the rule the splitter reads coming back as they were, and the launch
// command line made of any arguments, read by the application object.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CWQ70toPV70App.h"
#include "core/CDLDivString.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace wq;

std::string Quoted(const std::string& part) {
    std::string out = "\"";
    for (char c : part) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::vector<std::string> Parts(const CDLDivString& d) {
    std::vector<std::string> parts;
    for (int32_t i = 0; i < d.GetSize(); ++i) parts.push_back(d.GetAt(i));
    return parts;
}

// A separator holding a quote would read as part of the quoting, as it would on Windows.
void CheckQuotedRoundTrip(const std::vector<std::string>& parts, const std::string& separator) {
    if (separator.empty() || separator.find('"') != std::string::npos) return;
    std::string line;
    for (size_t i = 0; i < parts.size(); ++i) line += (i ? separator : "") + Quoted(parts[i]);
    CDLDivString d;
    WQ_FUZZ_CHECK(d.Divide(line, separator) == 1, "a quoted line was refused: " + line);
    WQ_FUZZ_CHECK(Parts(d) == parts, "quoted parts came back changed: " + line);
}

// atoi's reading, held to the int range.
int32_t Field(const std::string& text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int32_t>(v));
}

// What a launch line must give, whatever its shape: a run started by a person has user
// mode; any launch takes its message and mode from the first fields; a launch that was
// read keeps its whole output path, commas included, and on an unquoted line the path
// and the fields after it are exactly the text after the third comma.
void CheckLaunchLine(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"WQ70toPV70"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    const std::string line = CWQ70toPV70App::JoinCommandLine(static_cast<int>(argv.size()), argv.data());

    CWQ70toPV70App app(line);
    const int read = app.AnalyzeCommandLine();
    WQ_FUZZ_CHECK(read == CWQ70toPV70App::kUserLine || read == CWQ70toPV70App::kLaunchLine ||
                      read == CWQ70toPV70App::kUnreadableLaunchLine,
                  "an unknown reading of: " + line);
    if (read == CWQ70toPV70App::kUserLine) {
        WQ_FUZZ_CHECK(app.GetMode() == CWQ70toPV70App::kUserMode, "a user-started run without user mode");
        return;
    }
    CDLDivString fields;
    fields.Divide(line, ",");
    WQ_FUZZ_CHECK(fields.GetSize() >= 3, "a launch of fewer than three fields: " + line);
    WQ_FUZZ_CHECK(app.GetMode() == Field(fields.GetAt(2)), "mode field of: " + line);
    WQ_FUZZ_CHECK(app.GetMessageNumber() == static_cast<uint32_t>(Field(fields.GetAt(1))), "message field of: " + line);
    if (read != CWQ70toPV70App::kLaunchLine) return;

    const std::string& path = app.GetOutputPath();
    WQ_FUZZ_CHECK(!path.empty(), "a launch read without an output path: " + line);
    if (line.find('"') != std::string::npos) return;
    size_t at = 0;
    for (int commas = 0; commas < 3; ++commas) at = line.find(',', at) + 1;
    const std::string rest = line.substr(at);
    WQ_FUZZ_CHECK(rest.compare(0, path.size(), path) == 0, "output path not where it stands in: " + line);
    const std::string tail = rest.substr(path.size());
    if (tail.empty()) return;
    const std::string& code = app.GetKomonsakiCode();
    WQ_FUZZ_CHECK(std::count(tail.begin(), tail.end(), ',') == 3 && tail.front() == ',' &&
                      tail.size() >= code.size() + 1 && tail.compare(tail.size() - code.size() - 1, std::string::npos,
                                                                     "," + code) == 0,
                  "the fields after the path are not the edition, login and business of: " + line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzBytes in(data, size);
    const std::string separator = in.Text(3);
    const std::string text = in.Text();

    CDLDivString plain;
    if (plain.Divide(text, separator) == 1) CheckQuotedRoundTrip(Parts(plain), separator);

    // The rest: the program's arguments, separated by NUL bytes.
    std::vector<std::string> args(1);
    for (char c : in.Rest()) {
        if (c == '\0') args.emplace_back();
        else args.back() += c;
    }
    CheckLaunchLine(args);
    return 0;
}
