/*
 * Takes a document through new, open, save and the question whether to keep changes, while derived
 * classes supply the data through DeleteContents and Serialize. A save command passes through
 * DoSave, which settles the file name, to OnSaveDocument, which writes the file; SetPathName then
 * records the name. Opening and saving both get a CFile from GetFile and hand it back through
 * ReleaseFile, whether they succeed or fail. A failed save leaves the modified flag set, so
 * SaveModified will ask again.
 */
#include "framework/core/Document.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "framework/core/AfxRes.h"
#include "framework/core/Archive.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/File.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

bool CDocument::OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe)
{
    if (CCmdTarget::OnCmdMsg(id, sig, arguments, probe))
        return true;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(id, sig, arguments, probe);
}

namespace {

std::string FileNameOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasExtension(const std::string& path)
{
    const std::string name = FileNameOf(path);
    const std::string::size_type dot = name.find_last_of('.');
    // A leading dot does not start an extension: ".profile" has none, "a.txt" has one. Only the
    // last part of the path is searched, so the dot in "/x.d/file" does not count.
    return dot != std::string::npos && dot > 0;
}

// A file being opened, with its first byte read ahead: whether a file has
// any bytes shows only by reading it, since some report a size of 0 that
// still have contents (those under /proc).
class ReadAhead final : public CFile {
public:
    explicit ReadAhead(CFile& file) : m_file(file)
    {
        m_strFileName = file.GetFilePath();
        m_ahead = m_file.Read(&m_byte, 1);
    }

    bool HasBytes() const { return m_ahead != 0; }

    // Hands out the byte read ahead first, then continues with the real file. For a file of 3
    // bytes and a count of 10, one byte comes from m_byte and the inner read, asked for 9, adds 2,
    // giving 3. A count of 0 leaves the byte waiting.
    std::size_t Read(void* buffer, std::size_t count) override
    {
        auto* out = static_cast<unsigned char*>(buffer);
        std::size_t done = 0;
        if (m_ahead != 0 && count != 0) {
            *out = m_byte;
            m_ahead = 0;
            done = 1;
        }
        return done + (done < count ? m_file.Read(out + done, count - done) : 0);
    }

    std::uint64_t GetLength() const override { return m_file.GetLength(); }

private:
    CFile& m_file;
    unsigned char m_byte = 0;  // the byte read ahead
    std::size_t m_ahead = 0;   // 1 while that byte is still to be handed out
};

}  // namespace

void CDocument::SetPathName(const std::string& pathName, bool addToRecent)
{
    m_strPathName = pathName;
    SetTitle(FileNameOf(pathName));
    if (addToRecent && m_pDocTemplate != nullptr)
        m_pDocTemplate->AddToRecentFileList(pathName);
}

void CDocument::UpdateAllViews(CView* sender, long hint, CObject* hintObject)
{
    // A view told may make or drop views: each is told from a copy.
    const std::vector<CDocumentView*> views = m_views;
    for (CDocumentView* view : views) {
        // A view removed by an earlier view's reaction may already be destroyed, so its pointer is
        // looked up in the live list before use. A view added meanwhile is not in the copy and is
        // not told.
        if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->DocumentChanged(sender, hint, hintObject);
    }
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    // With the path empty, the next DoFileSave passes an empty name to DoSave, which then asks the
    // user for one.
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& pathName)
{
    CFileException fe;
    // The file is opened before DeleteContents runs, so a file that cannot be opened costs the
    // user nothing of the current document.
    CFile* file = GetFile(pathName, CFile::modeRead | CFile::shareExclusive, &fe);
    if (file == nullptr) {
        ReportSaveLoadException(pathName, fe, false);
        return false;
    }

    DeleteContents();
    try {
        // The archive reads through ahead, so ahead is declared first and outlives it. Both are
        // destroyed before any handler, or the code after the try, releases the file they refer
        // to.
        ReadAhead ahead(*file);
        CArchive ar(&ahead, CArchive::load);
        if (ahead.HasBytes())  // a file of no bytes is an empty document
            Serialize(ar);
        ar.Close();
    } catch (const CException& e) {
        ReleaseFile(file, true);
        // Serialize may have stopped halfway, so the partly loaded data is dropped rather than
        // shown as if it were the file.
        DeleteContents();
        SetModifiedFlag(false);
        ReportSaveLoadException(pathName, e, false);
        return false;
    } catch (const std::bad_alloc&) {
        // Like a file that cannot be read: the document is left empty.
        ReleaseFile(file, true);
        DeleteContents();
        SetModifiedFlag(false);
        ReportSaveLoadException(pathName, CMemoryException(), false);
        return false;
    } catch (...) {
        // Other exceptions get the same clean-up but no message here; they go on to the caller.
        ReleaseFile(file, true);
        DeleteContents();
        SetModifiedFlag(false);
        throw;
    }
    ReleaseFile(file, true);  // a file read has nothing to commit
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& pathName)
{
    CFileException fe;
    CFile* file = GetFile(pathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (file == nullptr) {
        ReportSaveLoadException(pathName, fe, true);
        return false;
    }

    try {
        CArchive ar(file, CArchive::store);
        Serialize(ar);
        // Closed inside the try, so that an error raised here is handled like one from Serialize,
        // before the file is committed.
        ar.Close();
    } catch (const CException& e) {
        // Aborting discards what was written instead of letting it take the old file's place.
        ReleaseFile(file, true);
        ReportSaveLoadException(pathName, e, true);
        return false;
    } catch (const std::bad_alloc&) {
        ReleaseFile(file, true);
        ReportSaveLoadException(pathName, CMemoryException(), true);
        return false;
    } catch (...) {
        ReleaseFile(file, true);
        throw;
    }
    try {
        ReleaseFile(file, false);  // now the new file replaces the old one
    } catch (const CException& e) {
        // ReleaseFile has already deleted the CFile, even though Close threw, so only the message
        // is left to do.
        ReportSaveLoadException(pathName, e, true);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    const std::string name = m_strPathName.empty() ? m_strTitle : FileNameOf(m_strPathName);
    switch (AfxMessageBox(AfxTr("Framework", "Änderungen an %1 speichern?").arg(AfxQuoteWhole(name)),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        // A failed save or a cancelled file prompt returns false, which keeps the caller from
        // dropping the unsaved changes.
        return DoFileSave();
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CDocument::DoSave(const std::string& pathName, bool replace)
{
    std::string newName = pathName;
    if (newName.empty()) {
        std::string filter;
        std::string ext;
        if (m_pDocTemplate != nullptr) {
            m_pDocTemplate->GetDocString(filter, CDocTemplate::filterName);
            m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt);
        }
        newName = m_strPathName.empty() ? m_strTitle : m_strPathName;
        // The suggested name gets the template's extension only if it has none: title "Notes" with
        // ".txt" becomes "Notes.txt", while "Notes.md" stays.
        if (!HasExtension(newName))
            newName += ext;
        if (!AfxGetUserPrompts().PromptFileName(newName, false, filter, ext))
            return false;
        // Checked again because the user may have entered a name without an extension.
        if (!HasExtension(newName))
            newName += ext;
    }
    if (!OnSaveDocument(newName))
        return false;
    // Without replace the document keeps its old path and title, as when only a copy is written.
    if (replace)
        SetPathName(newName);
    return true;
}

bool CDocument::DoFileSave() { return DoSave(m_strPathName); }

CFile* CDocument::GetFile(const std::string& pathName, unsigned flags, CFileException* error)
{
    auto file = std::make_unique<CFile>();
    if (!file->Open(pathName, flags, error))
        return nullptr;
    return file.release();
}

void CDocument::ReleaseFile(CFile* file, bool abort)
{
    const std::unique_ptr<CFile> owned(file);  // deleted also when Close throws
    if (abort)
        file->Abort();
    else
        file->Close();
}

void CDocument::ReportSaveLoadException(const std::string& pathName, const CException& e, bool saving)
{
    std::string text = (saving ? AfxTr("Framework", "Die Datei %1 kann nicht gespeichert werden.")
                               : AfxTr("Framework", "Die Datei %1 kann nicht geöffnet werden."))
                           .arg(AfxQuoteWhole(pathName));
    text += "\n" + AfxFileErrorReason(e);
    // Whatever is there under that name, a file, a link or a device, stays.
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // something that is there.
    const std::filesystem::file_status there = std::filesystem::symlink_status(pathName, ec);
    if (saving && std::filesystem::exists(there) && !std::filesystem::is_directory(pathName, ec))
        text += "\n" + AfxTr("Framework", "Die vorhandene Datei bleibt unverändert.");
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
