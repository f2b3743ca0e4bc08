// A test with a folder of its own for its files, let go after it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // The path of `name` in the folder.
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // The bytes of the file at `path`; none when it cannot be read.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};
