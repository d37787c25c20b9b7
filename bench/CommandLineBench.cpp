// The command line's batch: 100 documents of 300 points (five lines of 60,
// each document a picture of its own) turned into 100 PDF worksheets in a
// folder, as `dotwise --export-worksheet sheets/ pictures/*.crd --force`
// makes them (every file read, its worksheet with the four pages made, and
// written and flushed to the disk), on one thread and on one a core. The
// floor of the same run reads the 100 documents and writes 100 files of the
// worksheets' sizes through the same write, on as many threads: what the
// batch cannot do without.
#include "app/CommandLine.h"
#include "document/CoordinateDocument.h"
#include "document/FileIObas.h"
#include "model/PictureModel.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <vector>

namespace {

constexpr int kDocuments = 100;
constexpr int kPoints = 300;
constexpr int kPerLine = 60;

// The pictures and the folder the worksheets go to, made once, in the folder
// the bench runs in: on a disk, where the flushes cost what they cost a
// teacher's folder (the temporary folder may be held in memory).
struct Batch {
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/bench-cli-XXXXXX")};
    QStringList documents;
    QString sheets;

    Batch() {
        sheets = dir.filePath(QStringLiteral("sheets/"));
        for (int d = 0; d < kDocuments; ++d) {
            LineList lines = EmptyLines();
            for (int j = 0; j < kPoints; ++j) {
                if (j % kPerLine == 0) lines.emplace_back();
                lines.back().AddPoint(0, 0, float((j * 7 + d * 3) % 81 - 40), float((j * 13 + d * 5) % 61 - 30));
            }
            const QString path = dir.filePath(QStringLiteral("picture%1.crd").arg(d, 3, 10, QLatin1Char('0')));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(CoordinateDocument::Write(AxisTexts{}, lines, "22/12/2026")) < 0)
                qFatal("the bench's documents could not be written");
            documents << path;
        }
    }
};
Batch& TheBatch() {
    static Batch batch;
    return batch;
}

// The pool's threads for the run, put back afterwards.
class Threads {
public:
    explicit Threads(int n) : m_was(QThreadPool::globalInstance()->maxThreadCount()) {
        QThreadPool::globalInstance()->setMaxThreadCount(n);
    }
    ~Threads() { QThreadPool::globalInstance()->setMaxThreadCount(m_was); }

private:
    int m_was;
};

void Cores(benchmark::internal::Benchmark* b) {
    b->ArgName("threads")->Arg(1)->Arg(QThread::idealThreadCount());
    WallMs(b);
    b->Iterations(1);
}

void BM_CommandLine_Worksheets(benchmark::State& state) {
    Batch& batch = TheBatch();
    QByteArrayList arguments{"dotwise", "--force", "--export-worksheet", QFile::encodeName(batch.sheets)};
    for (const QString& d : batch.documents) arguments << QFile::encodeName(d);
    CommandLine::Console quiet;
    QByteArray said;
    quiet.out = [&said](const QByteArray& b) { said += b; };
    quiet.err = quiet.out;
    const Threads threads(int(state.range(0)));
    for (auto _ : state) {
        said.clear();
        if (CommandLine::Run(arguments, quiet) != CommandLine::Done) state.SkipWithError(said.constData());
    }
    qint64 bytes = 0;
    for (const QFileInfo& pdf : QDir(batch.sheets).entryInfoList(QDir::Files)) bytes += pdf.size();
    state.counters["worksheets"] = double(QDir(batch.sheets).entryList(QDir::Files).size());
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_CommandLine_Worksheets)->Apply(Cores);

// The floor: each document read whole, and a file of its worksheet's size
// written in its place through the same atomic, flushed write.
void BM_CommandLine_WorksheetsFloor(benchmark::State& state) {
    Batch& batch = TheBatch();
    struct File {
        QString document, output;
        qint64 size = 0;
    };
    std::vector<File> files;
    const QString floorDir = batch.dir.filePath(QStringLiteral("floor"));
    QDir().mkpath(floorDir);
    for (const QString& d : batch.documents) {
        const QFileInfo sheet(batch.sheets + QFileInfo(d).completeBaseName() + QStringLiteral(".pdf"));
        // Without the worksheets of the batch case, about 40 kB each.
        files.push_back({d, floorDir + QLatin1Char('/') + sheet.fileName(), sheet.exists() ? sheet.size() : 40000});
    }
    const Threads threads(int(state.range(0)));
    for (auto _ : state) {
        QtConcurrent::blockingMap(files, [](const File& f) {
            QFile in(f.document);
            QByteArray bytes;
            if (in.open(QIODevice::ReadOnly)) bytes = in.readAll();
            benchmark::DoNotOptimize(bytes.data());
            QByteArray out(f.size, 'x');
            QString error;
            FileIObas::WriteFileAtomically(f.output, out, &error);
        });
    }
}
BENCHMARK(BM_CommandLine_WorksheetsFloor)->Apply(Cores);

}  // namespace
