// wq_make_sample HOME: builds the sample environment below HOME (a new or empty folder)
// and lists the data sets it made.
#include <exception>
#include <iostream>

#include "core/CWQException.h"
#include "sample/WqSample.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wq_make_sample HOME\n";
        return 2;
    }
    try {
        const wq::WqSampleEnvironment env = wq::WqMakeSampleEnvironment(argv[1]);
        std::cout << "server " << env.server << ", database " << env.database << "\n";
        for (const auto& d : env.dataSets)
            std::cout << "  data key " << d.dataKey << ": " << d.code << " " << d.name << " ("
                      << (d.hojinKojinKubun == 1 ? "法人" : "個人") << ") " << d.from << "-" << d.to << "\n";
        return 0;
    } catch (wq::CWQException& e) {
        std::cerr << "wq_make_sample: " << e.BuildErrorText() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "wq_make_sample: " << e.what() << "\n";
    }
    return 1;
}
