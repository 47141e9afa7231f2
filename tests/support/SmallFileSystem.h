#pragma once

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#if !defined(_WIN32)
#include <unistd.h>
#endif

// A small real file system, mounted for one test, where a disk that fills up or an inode number
// given to the next new file is met as users meet it. Mounting needs root, and ext4 a loop
// device; where either is missing, Mounted() says so and the test skips.
class SmallFileSystem {
public:
    enum class Kind { Tmpfs, Ext4 };

    SmallFileSystem([[maybe_unused]] Kind kind, [[maybe_unused]] std::size_t kibibytes) {
#if !defined(_WIN32)
        char folder[] = "/tmp/quirlpad-small-fs-XXXXXX";
        if (::geteuid() != 0 || ::mkdtemp(folder) == nullptr) {
            return;
        }
        folder_ = folder;
        std::filesystem::create_directory(MountPoint());
        const std::string size = std::to_string(kibibytes) + "k";
        mounted_ = kind == Kind::Tmpfs
                       ? Run("mount -t tmpfs -o size=" + size + " tmpfs " + MountPoint())
                       : Run("truncate -s " + size + " " + Image()) &&
                             Run("mkfs.ext4 -q " + Image()) &&
                             Run("mount -o loop " + Image() + " " + MountPoint());
#endif
    }
    ~SmallFileSystem() {
        if (mounted_) {
            Run("umount " + MountPoint());
        }
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const {
        return mounted_;
    }
    // What a test that needs it says when it skips.
    static const char* WhyNotMounted() {
#if defined(_WIN32)
        return "Windows mounts no small file systems for a test";
#else
        return "no small file system can be mounted here (it takes root, and ext4 a loop device)";
#endif
    }
    std::string Path(const std::string& name) const {
        return MountPoint() + "/" + name;
    }

private:
    static bool Run(const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }
    std::string MountPoint() const {
        return folder_ + "/mnt";
    }
    std::string Image() const {
        return folder_ + "/image";
    }

    std::string folder_;
    bool mounted_ = false;
};
