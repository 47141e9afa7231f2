#include "PlainTextSave.h"

#include "FileContent.h"
#include "InPlaceWrite.h"
#include "WindowsFiles.h"
#include "errors/Exceptions.h"

#include <algorithm>
#include <io.h>
#include <random>

namespace {

// A handle with one owner, as writing in place needs it.
class HandleFile : public RawFile {
public:
    explicit HandleFile(FileHandle& file)
        : file_(file) {}

    bool Rewind() override {
        return ::SetFilePointerEx(file_.get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
    }
    long long Read(char* block, std::size_t size) override {
        DWORD got = 0;
        if (!::ReadFile(file_.get(), block,
                        static_cast<DWORD>(std::min<std::size_t>(size, 1 << 30)), &got, nullptr)) {
            return -1;
        }
        return got;
    }
    bool Write(std::string_view bytes) override { return WriteAllTo(file_.get(), bytes); }
    bool EndHere() override { return ::SetEndOfFile(file_.get()) != 0; }
    bool Sync() override { return ::FlushFileBuffers(file_.get()) != 0; }
    std::string LastError() const override { return LastSystemMessage(); }

private:
    FileHandle& file_;
};

// The old file opened to be written: the system refuses here, in its own words, a read-only
// file and one another program holds without letting others write it.
FileHandle OpenOldFile(const std::string& path, const std::wstring& wide) {
    FileHandle file(::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        throw EFCreateError(path, LastSystemMessage());
    }
    return file;
}

// A new file beside the target, removed unless it took the target's place.
class NewFileBeside {
public:
    explicit NewFileBeside(const std::wstring& target)
        : path_(target + L".quirlpad-" + std::to_wstring(std::random_device()()) + L".tmp")
        , file_(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~NewFileBeside() {
        if (!placed_) {
            file_.Close();
            ::DeleteFileW(path_.c_str());
        }
    }
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    bool Made() const { return file_.Valid(); }
    FileHandle& File() { return file_; }

    // In the target's place, keeping the old file's attributes and security where there is one;
    // durable once this returns true.
    bool TakePlaceOf(const std::wstring& target, bool replacing) {
        file_.Close();
        placed_ = replacing && ::ReplaceFileW(target.c_str(), path_.c_str(), nullptr,
                                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        // Without an old file, or where replacing failed for another reason than the old file
        // being held (a file system without the call), the new file is moved over it instead.
        if (!placed_ && (!replacing || ::GetLastError() != ERROR_UNABLE_TO_REMOVE_REPLACED)) {
            placed_ = ::MoveFileExW(path_.c_str(), target.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        }
        return placed_;
    }

private:
    std::wstring path_;
    FileHandle file_;
    bool placed_ = false;
};

// Returns false, leaving the old file as it was, when no new file can be made beside it.
bool ReplaceWithNewFile(const std::string& path, const std::wstring& wide, bool replacing,
                        const FileContent& content, const SaveProgress& progress) {
    NewFileBeside fresh(wide);
    if (!fresh.Made()) {
        if (replacing && ::GetLastError() == ERROR_ACCESS_DENIED) {
            return false;
        }
        throw EFCreateError(path, LastSystemMessage());
    }
    HandleFile file(fresh.File());
    if (!content.WriteInPieces([&file](std::string_view piece) { return file.Write(piece); }) ||
        !file.Sync()) {
        throw EWriteError(path, LastSystemMessage());
    }
    // Committing waits for the disk; waited for above, a stop asked for meanwhile still counts.
    if (progress.replacing) {
        progress.replacing();
    }
    if (!fresh.TakePlaceOf(wide, replacing)) {
        throw EWriteError(path, LastSystemMessage());
    }
    return true;
}

} // namespace

bool SyncToDisk(QFileDevice& file) {
    const int descriptor = file.handle();
    return descriptor < 0 ||
           ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor))) != 0;
}

// A rename made with MoveFileEx's write-through flag is durable already.
void SyncFolderOf(const std::string&) {}

void PutBackOldContent(const std::string& copy, const std::string& path) {
    FileHandle old = OpenOldFile(path, WidePath(path));
    HandleFile file(old);
    PutBack(copy, path, file);
}

// A file with other names (hard links) is written in place, so that they keep showing it.
void SavePlainTextFile(const std::string& path, std::string_view text, FileEncoding encoding,
                       const SaveProgress& progress, const std::string& keptCopy) {
    const FileContent content(path, text, encoding, progress);
    const std::wstring wide = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        ReplaceWithNewFile(path, wide, false, content, progress);
        return;
    }
    // Read-only is refused as the system refuses it, also where the user could write it anyway
    // (Wine run by root).
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw EFCreateError(path, SystemMessage(ERROR_ACCESS_DENIED));
    }
    FileHandle old = OpenOldFile(path, wide);
    BY_HANDLE_FILE_INFORMATION information{};
    const bool otherNames =
        ::GetFileInformationByHandle(old.get(), &information) && information.nNumberOfLinks > 1;
    if (!otherNames) {
        old.Close();
        if (ReplaceWithNewFile(path, wide, true, content, progress)) {
            return;
        }
        old = OpenOldFile(path, wide);
    }
    HandleFile file(old);
    WriteInPlace(path, file, content, keptCopy);
}
