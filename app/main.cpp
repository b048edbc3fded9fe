#include <csignal>
#include <exception>
#include <iostream>

#include "app/TilvaneApp.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails with an error the preferences store reports, rather than
    // killing the game with what it had not yet written.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return App::TilvaneApp::Main(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "tilvane: internal failure: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "tilvane: internal failure" << std::endl;
    }
    return App::TilvaneApp::ExitInternal;
}
