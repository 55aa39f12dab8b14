#pragma once

namespace vistrel {

// Leaves standard error to Vistrel's own messages: Qt's lines and the browser engine's (its
// start-up report, its warnings and logging, the page's console) are for whoever debugs the
// program, who asks for them with --verbose. A fatal message, the last word before the
// program aborts, still shows. Called before the application is built, so that its own lines
// are caught too, and before the browser engine starts, which reads its switches then.
void keepLibrariesQuiet();

}  // namespace vistrel
