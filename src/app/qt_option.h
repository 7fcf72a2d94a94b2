#pragma once

namespace app {

// The value of a Qt option given as "-name value" or "--name value", as Qt reads it before the
// QApplication exists; the last one counts. Null where it is not given.
const char* QtOptionValue(int argc, char* argv[], const char* name);

}  // namespace app
