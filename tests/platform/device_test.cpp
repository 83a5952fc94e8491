/*
 * Checks small parts of the platform layer, from asset lookup and clip lengths to posted work,
 * canvas geometry and glyph metrics. The tests share no fixture and build what they need from a
 * temporary folder, a headless device or plain values. The language test writes environment
 * variables, which belong to the whole process.
 */
#include "platform/headless/headless_device.h"
#include "platform/posix/disk.h"
#include "platform/sdl/sdl_system.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Assets, AnOverlayWinsAndNoPathLeadsOutside) {
    const TemporaryFolder folder;
    // Writes the file's own relative path as its content, so what Read returns tells which folder
    // it came from.
    const auto put = [&](const std::string& file) {
        std::filesystem::create_directories((folder.path() / file).parent_path());
        Disk().Write(folder.path() / file, file);
    };
    for (const char* file : {"over/data/a", "base/data/a", "base/data/more/b", "secret"})
        put(file);
    const FolderAssets assets({folder.path() / "over", folder.path() / "base"});

    EXPECT_EQ(assets.Read("data/a"), "over/data/a");
    EXPECT_THAT(assets.List("data"), ElementsAre("data/a", "data/more/b"));
    // The secret file does exist, so nullopt means that the path was refused, not that nothing was
    // there. The last path names a folder.
    for (const std::string& path : {std::string("../secret"), (folder.path() / "secret").string(), std::string("data")})
        EXPECT_EQ(assets.Read(path), std::nullopt) << path;
}

TEST(Audio, AClipLastsAsLongAsItsFileSays) {
    HeadlessDevice machine({.testAssets = true});
    machine.assets.Put("sounds/broken.ogg", machine.assets.Read("sounds/test_tone.ogg")->substr(0, 38));
    EXPECT_NEAR(machine.audio.ClipLength("sounds/test_tone").value(), 0.75, 0.001);
    EXPECT_EQ(machine.audio.ClipLength("sounds/broken"), std::nullopt);
    EXPECT_EQ(machine.audio.Play("sounds/absent", {}), kNoVoice);
}

TEST(Links, OnlyWebAndStoreAddressesOpen) {
    for (const char* address : {"https://example.org/a?b=c", "http://example.org", "market://details?id=x"})
        EXPECT_TRUE(IsOpenableLink(address)) << address;
    for (const char* address :
         {"", "https://", "file:///etc/passwd", "--help", "https://a b", "https://a\n", "/bin/sh"})
        EXPECT_FALSE(IsOpenableLink(address)) << address;
}

TEST(System, TheFirstLocaleVariableThatIsSetNamesTheLanguage) {
    const Configuration configuration;
    const auto language = [&](const char* all, const char* messages, const char* lang) {
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        return SdlSystem(configuration, {}).Language();
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. Territory, encoding and modifier are
    // dropped.
    EXPECT_EQ(language("de_AT.UTF-8", "fr_FR", "ru_RU"), "de");
    EXPECT_EQ(language("", "fr@euro", "ru_RU"), "fr");
    EXPECT_EQ(language("", "", "ru"), "ru");
    EXPECT_EQ(language("C.UTF-8", "", ""), "en");
}

TEST(Services, AnAnswerNeverComesInTheFrameThatAskedAndSurvivesAThrow) {
    ServicePump pump;
    std::string answers;
    pump.Post([&] { answers += "late "; }, 1);
    pump.Post([] { throw std::runtime_error("slip"); });
    pump.Post([&] {
        answers += "first ";
        pump.Post([&] { answers += "nested "; });
    });
    // The throw ends this pump, but the work queued behind it stays for the next one.
    EXPECT_THROW(pump.Pump(0.1F), std::runtime_error);
    pump.Pump(0.1F);
    EXPECT_EQ(answers, "first ");
    // The delayed work is due by now, at 1.2 seconds, and runs ahead of the nested one, which was
    // posted during the last pump and so had to wait.
    pump.Pump(1);
    EXPECT_EQ(answers, "first late nested ");
}

TEST(Canvas, IsLetterboxedInAResizedWindowAndDrawnLargerInASmallOne) {
    // The canvas keeps 16:9, so 1920 wide is 1080 high, and (1400 - 1080) / 2 leaves 160 above it.
    const CanvasLayout tall({1920, 1400}, 1920);
    EXPECT_EQ(std::tuple(tall.x, tall.y, tall.shown.height, tall.drawn.height), std::tuple(0, 160, 1080, 1080));
    // Here the height limits: 450 high is 800 wide, which leaves (1000 - 800) / 2 = 100 at the
    // side. The drawn width is twice the shown one.
    const CanvasLayout small({1000, 450}, 1920);
    EXPECT_EQ(std::tuple(small.x, small.y, small.shown.width, small.drawn.width), std::tuple(100, 0, 800, 1600));
}

TEST(Typesetter, GlyphsStandOnTheBaselineAndOutlinesSurroundThem) {
    HeadlessDevice machine;
    Typesetter& typesetter = machine.device().typesetter;
    for (const char* font : {"serif", "slab"}) {
        SCOPED_TRACE(font);
        const GlyphBitmap plain = typesetter.Rasterise(font, 100, U'Ш', 0);
        const GlyphBitmap outlined = typesetter.Rasterise(font, 100, U'Ш', 4);
        // Ш has no descender, so its top lies as far above the baseline as it is high.
        EXPECT_NEAR(plain.top, plain.height, 1);
        EXPECT_NEAR(plain.left * 2 + plain.width, typesetter.Advance(font, 100, U'Ш'), 4);
        EXPECT_EQ(std::tuple(outlined.left, outlined.top), std::tuple(plain.left - 4, plain.top + 4));
        EXPECT_TRUE(typesetter.Rasterise(font, 100, U' ', 4).coverage.empty());
    }
    EXPECT_LT(typesetter.Rasterise("slab", 100, U'j', 0).left, 0);
    EXPECT_FALSE(typesetter.HasFont("absent"));
}

}  // namespace
}  // namespace platform
