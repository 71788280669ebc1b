#pragma once

namespace tarvelo::gui {

// Qt 6.4's sound-server backend connects once per process. When the server goes away it
// tries again a single time, 3 s later; if the server is not back by then, every later
// stream fails until the program restarts. This brings the connection back: called before
// a device opens, it waits for the backend's own retry when one is due and, once the
// backend has given up, has it connect again. True when the backend is connected (or is
// not one this applies to).
bool ReviveSoundServerConnection();

}  // namespace tarvelo::gui
