#pragma once

namespace app {

// Before the QApplication. Qt asks Windows for per-monitor awareness version 2, as the manifest
// does. Where Windows knows no version 2 (Wine 8), the manifest's dpiAware "true/pm" asks for
// per-monitor awareness instead: unless the user named a platform (QT_QPA_PLATFORM, -platform),
// Qt is told to ask for that too (windows:dpiawareness=2), rather than fail to get version 2 and
// warn of it. Qt then enables the scaling of each window's frame itself; where Windows does not
// implement that call and every monitor is at the system's DPI, at which a frame is drawn
// anyway, Qt's warning of it is dropped, and no other line.
void AskQtForTheManifestsDpiAwareness(int argc, char* argv[]);

}  // namespace app
