#pragma once

namespace gh {

/// Parses the command line and runs the chosen mode; returns the process exit status.
int RunApp(int argc, char** argv);

}  // namespace gh
