#include "app/run.h"

int main(int argc, char** argv) { return gh::RunApp(argc, argv); }
