// A child process for the recovery tests, killed by the test with SIGKILL
// as a crash or a power loss would end the program.
//
//   dotwise_recovery_child lock FILE   holds FILE's recovery lock, writes FILE,
//                                      says "ready" and waits
//
// It prints "ready" on its standard output once its files are on the disk.
#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("lock")) {
        QLockFile lock(args[2] + QStringLiteral(".lock"));
        if (!lock.tryLock(0)) return 2;
        QFile file(args[2]);
        if (!file.open(QIODevice::WriteOnly) || file.write("\r\n[Axis]\r\nXmax=20") < 0) return 3;
        file.close();
        std::puts("ready");
        std::fflush(stdout);
        for (;;) QThread::sleep(60);
    }
    return 1;
}
