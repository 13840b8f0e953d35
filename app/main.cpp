// Entry point of WQ70toPV70. The conversion's steps join here as they are built; for now
// the program reads the command line the income-tax product passes and says what it got.
#include <cstdio>
#include <string>

#include "core/CDLDivString.h"

int main(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    wq::CDLDivString fields;
    if (!line.empty() && fields.Divide(line, ",") && (fields.GetSize() == 4 || fields.GetSize() == 7)) {
        std::printf("Launched run: caller window %s, message %s, mode %s, output %s\n", fields.GetAt(0).c_str(),
                    fields.GetAt(1).c_str(), fields.GetAt(2).c_str(), fields.GetAt(3).c_str());
    } else {
        std::printf("Run started by the user.\n");
    }
    std::printf("The conversion steps are not part of this build yet: no export file was written.\n");
    return 0;
}
