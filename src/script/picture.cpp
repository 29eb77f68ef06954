#include "script/picture.h"

#include <cctype>

#include "gfx/png_writer.h"
#include "script/level_values.h"
#include "script/record_checks.h"
#include "shell/editor.h"
#include "shell/host.h"

namespace smb3::script {

namespace {

// A settings folder that holds no settings, so that a picture never depends on the
// user's.
constexpr const char* kNoSettingsDir = "/nonexistent-smb3-script-settings/";

// Keeps the first message the editor shows, for the failure. The file check was made
// before the editor started, so its warning about an unexpected image is no failure.
class PictureHost : public shell::Host {
public:
    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon) override {
        if (title != "Unexpected image" && m_message.empty())
            m_message = text;
    }
    // The image was given; when it can't be used, no other is taken in its place.
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

Failure imageFailure(const PictureHost& host, const std::string& path) {
    return fail(FailureKind::Image,
                host.message().empty() ? "'" + path + "' could not be read" : host.message());
}

} // namespace

Result<gfx::Surface> wholePicture(const std::string& path, std::shared_ptr<rom::FileOps> ops,
                                  int world, std::optional<int64_t> pointer) {
    if (auto fault = checkField(kWorldRange, world))
        return *fault;
    PictureHost host;
    shell::Editor editor(host, kNoSettingsDir);
    editor.setFileOps(std::move(ops));
    if (!editor.startup(path, true))
        return imageFailure(host, path);
    editor.world().curWorld = world;
    if (!editor.loadWorld())
        return imageFailure(host, path);
    if (!pointer)
        return editor.renderWholeMap();
    auto address = pointerLevelAddress(editor.world(), *pointer);
    if (!address)
        return address.failure();
    auto picture = editor.renderWholeLevel(static_cast<int>(*pointer));
    if (!picture)
        return imageFailure(host, path);
    return std::move(*picture);
}

Refusal checkPngName(const std::string& name) {
    std::string end = name.size() < 4 ? "" : name.substr(name.size() - 4);
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (end == ".png")
        return std::nullopt;
    return fail(FailureKind::Value, "'" + name + "' must end in .png: the picture is a PNG");
}

Refusal writePng(const gfx::Surface& picture, const std::string& out) {
    if (auto fault = checkPngName(out))
        return fault;
    std::string why;
    if (!gfx::writeImageFile(picture, out, &why))
        return fail(FailureKind::Write, "nothing was written to '" + out + "': " + why);
    return std::nullopt;
}

} // namespace smb3::script
