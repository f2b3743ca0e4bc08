// The framework's exceptions: the base CException, the two that files and
// archives raise, and the report of memory that ran out. They are thrown by value and caught by reference.
//
// Header-only and standard library only, like the archive that throws them.
#pragma once

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <utility>

#include "framework/core/Translation.h"

class CException : public std::exception {
public:
    // The reason, as a sentence for the user in the language chosen.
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
// kAfxOutOfMemoryText is the text as written, AfxOutOfMemoryText() the text
// in the language chosen, or as written when even that takes more memory
// than there is.
inline constexpr char kAfxOutOfMemoryText[] =
    AFX_TEXT("Framework", "Nicht genug Arbeitsspeicher, um den Vorgang auszuführen.");
inline std::string AfxOutOfMemoryText()
{
    try {
        return AfxTr("Framework", kAfxOutOfMemoryText);
    } catch (const std::bad_alloc&) {
        return kAfxOutOfMemoryText;
    }
}

// Memory ran out (std::bad_alloc), as the framework reports it.
class CMemoryException : public CException {
public:
    std::string GetErrorMessage() const override { return AfxOutOfMemoryText(); }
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
            return AfxTr("Framework", "Das ist ein Ordner, keine Datei.");
        case EROFS:
            return AfxTr("Framework", "Das Dateisystem ist schreibgeschützt.");
        case EFBIG:
            return AfxTr("Framework", "Die Datei würde größer, als das System erlaubt.");
        default:
            break;
        }
        switch (m_cause) {
        case fileNotFound:
            return AfxTr("Framework", "Die Datei oder ihr Ordner wurde nicht gefunden.");
        case badPath:
            return AfxTr("Framework", "Der Pfad ist ungültig.");
        case tooManyOpenFiles:
            return AfxTr("Framework", "Es sind zu viele Dateien geöffnet.");
        case accessDenied:
            return AfxTr("Framework", "Der Zugriff wurde verweigert.");
        case diskFull:
            return AfxTr("Framework", "Auf dem Datenträger ist nicht genug Platz.");
        case hardIO:
            return AfxTr("Framework", "Beim Lesen oder Schreiben ist ein Ein-/Ausgabefehler aufgetreten.");
        case endOfFile:
            return AfxTr("Framework", "Die Datei endet unerwartet.");
        default:
            if (m_lOsError != 0)
                return AfxTr("Framework", "Unerwarteter Fehler (%1).").arg(std::strerror(m_lOsError));
            return AfxTr("Framework", "Unerwarteter Fehler.");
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
            return AfxTr("Framework", "Die Datei endet mitten in den Daten: Sie ist unvollständig oder keine Datei dieses Programms.");
        case readOnly:
            return AfxTr("Framework", "In ein Archiv zum Lesen kann nicht geschrieben werden.");
        case writeOnly:
            return AfxTr("Framework", "Aus einem Archiv zum Schreiben kann nicht gelesen werden.");
        default:
            return AfxTr("Framework", "Die Daten der Datei sind ungültig.");
        }
    }

    int m_cause;                // one of Cause
    std::string m_strFileName;  // the archive's file, UTF-8; empty when not known
};
