// The main of the test executables in tests/xcb: a private Xvfb, Qt on the
// xcb platform against it, then GoogleTest. Where no Xvfb can start, every
// test is skipped with the reason (see support/RealX.h).
#include "support/RealX.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Skips every test of the executable when there is no X server for it.
class NoXServer : public ::testing::Environment {
public:
    void SetUp() override { GTEST_SKIP() << "No X server for real-pointer tests: " << reason_; }
    explicit NoXServer(std::string reason) : reason_(std::move(reason)) {}

private:
    std::string reason_;
};

// Every test starts with the pointer in the screen's bottom-right corner,
// away from where windows open, so that its first move is a real one.
class ParkThePointer : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        if (RealX::Available()) RealX::Park();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool server = RealX::StartServer();
    if (server) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        ::testing::UnitTest::GetInstance()->listeners().Append(new ParkThePointer);
    } else {
        // The tests are skipped; the application still needs a platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ::testing::AddGlobalTestEnvironment(new NoXServer(RealX::SkipReason().toStdString()));
    }
    const int result = RunGuiTests(argc, argv, [] { RealX::CloseWindows(); });
    RealX::StopServer();
    return result;
}
