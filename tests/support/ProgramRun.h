// The real program run as a user runs it, for the command-line tests: its
// output, its messages and its exit status, and the size of a PNG it wrote.
// MIRVAK_EXECUTABLE names it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>

namespace programrun {

struct Result {
    int status = -1;  // -1: it did not end by itself within a minute
    std::string out;
    std::string err;
};

// Waits for `process`, started, and takes what it left.
inline Result Finished(QProcess& process)
{
    Result r;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = process.exitCode();
    r.out = process.readAllStandardOutput().toStdString();
    r.err = process.readAllStandardError().toStdString();
    return r;
}

// The width and height a PNG file's header gives; 0 x 0 for anything else.
inline std::pair<int, int> PngSize(const QByteArray& bytes)
{
    if (bytes.size() < 24 || !bytes.startsWith(QByteArray::fromHex("89504e470d0a1a0a")))
        return {0, 0};
    auto number = [&bytes](int at) {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            n = n * 256 + static_cast<unsigned char>(bytes[at + i]);
        return n;
    };
    return {number(16), number(20)};
}

inline Result RunMirvak(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(MIRVAK_EXECUTABLE), arguments);
    return Finished(process);
}

// Runs `script` with bash, the program's path in $M, in `folder`: for what
// QProcess cannot set up, such as a closed standard output or file names
// that are not UTF-8.
inline Result RunShell(const QString& script, const QString& folder = QDir::tempPath())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("M"), QStringLiteral(MIRVAK_EXECUTABLE));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    return Finished(process);
}

}  // namespace programrun
