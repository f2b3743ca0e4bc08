// The framework's exceptions: the base CException, the two that files and
// archives raise, and the report of memory that ran out. They are thrown by value and caught by reference.
//
// Header-only and standard library only, like the archive that throws them.
#pragma once

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

class CException : public std::exception {
public:
    // The reason, as a German sentence for the user.
    virtual std::string GetErrorMessage() const = 0;

    const char* what() const noexcept override
    {
        try {
            m_what = GetErrorMessage();
        } catch (...) {
            return "CException";
        }
        return m_what.c_str();
    }

private:
    mutable std::string m_what;  // what() keeps its text alive here
};

// What the user is told when memory ran out and a command or a file was
// given up.
inline constexpr char kAfxOutOfMemoryText[] = "Nicht genug Arbeitsspeicher, um den Vorgang auszuführen.";

// Memory ran out (std::bad_alloc), as the framework reports it.
class CMemoryException : public CException {
public:
    std::string GetErrorMessage() const override { return kAfxOutOfMemoryText; }
};

// A file could not be opened, read, written or closed.
class CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        directoryFull,
        hardIO,
        diskFull,
        endOfFile,
    };

    CFileException(int cause = none, int osError = 0, std::string fileName = {})
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
    {
    }

    // The cause that an errno value stands for.
    static int OsErrorToException(int osError)
    {
        switch (osError) {
        case 0:
            return none;
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return accessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        case EIO:
            return hardIO;
        default:
            return genericException;
        }
    }

    std::string GetErrorMessage() const override
    {
        switch (m_lOsError) {
        case EISDIR:
            return "Das ist ein Ordner, keine Datei.";
        case EROFS:
            return "Das Dateisystem ist schreibgeschützt.";
        case EFBIG:
            return "Die Datei würde größer, als das System erlaubt.";
        default:
            break;
        }
        switch (m_cause) {
        case fileNotFound:
            return "Die Datei oder ihr Ordner wurde nicht gefunden.";
        case badPath:
            return "Der Pfad ist ungültig.";
        case tooManyOpenFiles:
            return "Es sind zu viele Dateien geöffnet.";
        case accessDenied:
            return "Der Zugriff wurde verweigert.";
        case diskFull:
            return "Auf dem Datenträger ist nicht genug Platz.";
        case hardIO:
            return "Beim Lesen oder Schreiben ist ein Ein-/Ausgabefehler aufgetreten.";
        case endOfFile:
            return "Die Datei endet unerwartet.";
        default:
            if (m_lOsError != 0)
                return "Unerwarteter Fehler (" + std::string(std::strerror(m_lOsError)) + ").";
            return "Unerwarteter Fehler.";
        }
    }

    int m_cause;                // one of Cause
    int m_lOsError;             // the errno behind it, 0 when there is none
    std::string m_strFileName;  // the file concerned, UTF-8
};

// An archive could not read or write a value.
class CArchiveException : public CException {
public:
    enum Cause {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
    };

    CArchiveException(int cause = none, std::string fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName))
    {
    }

    std::string GetErrorMessage() const override
    {
        switch (m_cause) {
        case endOfFile:
            return "Die Datei endet mitten in den Daten: Sie ist unvollständig oder keine Datei dieses Programms.";
        case readOnly:
            return "In ein Archiv zum Lesen kann nicht geschrieben werden.";
        case writeOnly:
            return "Aus einem Archiv zum Schreiben kann nicht gelesen werden.";
        default:
            return "Die Daten der Datei sind ungültig.";
        }
    }

    int m_cause;                // one of Cause
    std::string m_strFileName;  // the archive's file, UTF-8; empty when not known
};
