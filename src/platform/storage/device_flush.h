#pragma once

namespace Platform {

// Called once a save has been renamed into place. On the desktop the file is on the disk by then
// and this does nothing. In the browser the data folder is a copy in memory of the page's
// IndexedDB: this starts writing it back (from any thread; writes asked for while one runs are
// made once it ends), so a tab closed a moment later still has the save.
void FlushSavesToDevice();

}  // namespace Platform
