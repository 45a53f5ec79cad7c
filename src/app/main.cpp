/*
 * Passes the command line to RunApplication and returns its result as exit code.
 */
#include "app/startup.h"

int main(int argc, char** argv) { return Vreo::App::RunApplication(argc, argv); }
