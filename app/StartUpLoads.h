#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// What the start loads from the system before the main window can show, on
// threads of its own while the window's thread builds the window:
//   - the system's font configuration and font list (fontconfig reads and
//     parses its configuration files and caches: about a third of a bare
//     window's start), then the toolkit's list of font families made from it,
//     then the font mapper's stand-ins for the window's classic faces and the
//     grid labels' font size (kept for every thread);
//   - the toolkit's image format plugins (the menu bar's first icon asks
//     every one of them whether it reads PNG).
// The window's thread uses both at their first need as it always did: the
// toolkit's own locks make it wait for a load under way rather than start its
// own, and whatever has not started yet it simply does itself. Nothing the
// program shows or does changes; the window is only ready sooner.
//
// main() makes one before the QApplication and calls ApplicationMade() once
// that exists; Finish() (or the destructor) waits for the threads and must
// run while the QApplication still exists.
class StartUpLoads {
public:
    // Starts loading the font configuration.
    StartUpLoads();
    ~StartUpLoads();
    StartUpLoads(const StartUpLoads&) = delete;
    StartUpLoads& operator=(const StartUpLoads&) = delete;

    // The QApplication exists: the toolkit's font list and its image format
    // plugins are loaded next.
    void ApplicationMade();

    // Waits for the loads to end.
    void Finish();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    enum class App { Coming, Made, Gone } m_app = App::Coming;
    std::thread m_fonts;
    std::thread m_images;
};
