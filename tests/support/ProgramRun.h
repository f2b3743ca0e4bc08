// The real program run as a user runs it, for the command-line tests: its
// output, its messages and its exit status. MIRVAK_EXECUTABLE names it.
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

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
