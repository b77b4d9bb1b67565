#include "CProjectionApp.h"

// The one application object, constructed before main runs.
CProjectionApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
