#include <exception>
#include <iostream>

#include "app/TilvaneApp.h"

int main(int argc, char** argv) {
    try {
        return App::TilvaneApp::Main(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "tilvane: internal failure: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "tilvane: internal failure" << std::endl;
    }
    return App::TilvaneApp::ExitInternal;
}
