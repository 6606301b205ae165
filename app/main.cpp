/*
 * Parses the options and runs the loop, exiting with failure when Run returns false or a
 * std::exception arrives.
 */
#include <cstdlib>

#include "app/FrameLoop.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    try {
        const std::optional<Options> options = Options::Parse(argc, argv);
        return !options || FrameLoop(*options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
