#pragma once

#include <memory>
#include <string>

#include "rom/file_ops.h"
#include "rom/rom_file.h"

namespace smb3::rom {

constexpr int64_t kGameImageSize = 393232; // 16-byte header, 256 KB program, 128 KB CHR

// The file check's finding on the bytes of the file at `path` when they do not look
// like the game's image (no iNES header, another length): "File '...' does not look
// like a Super Mario Bros. 3 image: ...". Empty when they do.
std::string unexpectedImageText(const std::string& path, const RomFile& image);

// What the file check found; every text names the file.
struct ImageCheck {
    std::string problem;      // why the file can't be used at all; empty when it can
    std::string readOnlyText; // set when it can be read but not written
    std::string warning;      // set when it does not look like this game's image
};

// The image file the editor works on: its path, whether it may be written, and the
// calls that reach it. Every read takes the whole file in one operation; every write
// lands whole or leaves the file exactly as it was, and refuses to overwrite bytes
// that changed on disk since the editor read them.
class ImageFile {
public:
    explicit ImageFile(std::string path = {},
                       std::shared_ptr<FileOps> ops = std::make_shared<FileOps>())
        : m_path(std::move(path)), m_ops(std::move(ops)) {}

    const std::string& path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    const std::shared_ptr<FileOps>& ops() const { return m_ops; }
    void setOps(std::shared_ptr<FileOps> ops) { m_ops = std::move(ops); }

    // Checks that the file exists, is no folder, can be read and is not empty; finds
    // out whether it can be written (then it is opened read-only) and whether it looks
    // like the game's image. Without `forWriting` it is opened read-only at once.
    // Temporary files of the image left by a write that never finished are removed.
    ImageCheck check(bool forWriting = true);

    std::optional<RomFile> read(RomError* error) const;

    // Writes the patch. `known` is the image as the editor read it: when a byte the
    // patch overwrites differs from it in the file now (or the file's length does),
    // nothing is written. The file is replaced by a renamed temporary file, or written
    // in place (the old bytes put back on failure) when its folder takes no new file
    // or when it has other names (hard links), which must all see the new bytes.
    bool write(const RomPatch& patch, const RomFile& known, RomError* error);

private:
    bool writeInPlace(const RomFile& next, const RomFile& current, RomError* error);

    std::string m_path;
    std::shared_ptr<FileOps> m_ops;
    bool m_readOnly = false;
};

} // namespace smb3::rom
