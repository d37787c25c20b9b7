#include "app/StartUpLoads.h"

#include "core/MainFrm.h"

#include <QFontDatabase>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

StartUpLoads::StartUpLoads() {
    m_fonts = std::thread([this] {
        // The configuration the toolkit's font database asks for (FcInit) at
        // its first font: it finds it loaded.
        FcInit();
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_app != App::Coming; });
        if (m_app != App::Made) return;
        lock.unlock();
        // The families under the database's own lock: a first font on the
        // window's thread waits for this list instead of making its own.
        QFontDatabase::families();
        // What the font mapper finds for the window's first faces, which it
        // keeps for every thread (after the substitutes, installed below).
        MainFrm::PrepareFirstFaces();
    });
}

StartUpLoads::~StartUpLoads() { Finish(); }

void StartUpLoads::ApplicationMade() {
    // Before the font thread looks up a face: the toolkit's substitutes are
    // not to be changed while another thread reads them.
    MainFrm::InstallFaceSubstitutes();
    {
        const std::lock_guard lock(m_mutex);
        if (m_app != App::Coming) return;
        m_app = App::Made;
    }
    m_changed.notify_all();
    // Each plugin is loaded under the plugin loader's lock, and its object
    // handed to the application's thread, as for any image read on a thread.
    m_images = std::thread([] { QImageReader::supportedImageFormats(); });
}

void StartUpLoads::Finish() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_app == App::Coming) m_app = App::Gone;
    }
    m_changed.notify_all();
    if (m_fonts.joinable()) m_fonts.join();
    if (m_images.joinable()) m_images.join();
}
