/// playtest preview: a picture of templates side by side, with no game running, for working on their look.

#include "engine/animation/animator.h"
#include "engine/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "subcommand.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::Vec2;

namespace {

// The space between neighbours in a line, half of it on either side, and the room Extent leaves
// each way round an origin.
constexpr float kGap = 50;
constexpr float kRowMargin = 70;
constexpr std::array<std::uint8_t, 4> kPlainBackground = {74, 104, 92, 255};

struct PreviewOptions {
    LaunchOptions launch;
    std::vector<std::string> templates;
    std::string output;
    std::vector<std::string> triggers;
    std::vector<float> times;
    std::vector<std::string> shown;
    std::string backdrop;
    float scale = 1;
};

// "12 Play again" becomes text 12. Lines that don't start with a number are passed over, a later
// line replaces an earlier one with its number, and without a table id 12 shows as "text 12".
void UseTextTable(const std::string& language) {
    const std::string table = language == "ru" ? "data/game_texts" : "data/game_texts_" + language;
    std::istringstream lines(engine::Resources::LoadText(table).value_or(""));
    std::map<int, std::string> texts;
    for (std::string line; std::getline(lines, line);)
        if (int id = 0; std::istringstream(line) >> id)
            texts[id] = line.substr(line.find(' ') + 1);
    engine::Resources::SetTextSource(
        [texts](int id) { return texts.contains(id) ? texts.at(id) : "text " + std::to_string(id); });
}

/// Round its pictures and texts, hidden ones too, and a little room round its origin for one that has only particles.
Rect Extent(Ref<Node> root) {
    Rect extent{root->Position() - Vec2{kGap, kGap}, root->Position() + Vec2{kGap, kGap}};
    std::vector<Ref<Node>> nodes = root->Descendants();
    nodes.push_back(root);
    // Nodes with neither don't count, or a holder's screen-sized box would swamp a small template.
    for (const Ref<Node> node : nodes)
        if (node->Get<engine::Image>() || node->Get<engine::Text>())
            extent = Union(extent, node->WorldBounds());
    return extent;
}

/// Sets the holders out in lines no wider than `width`, from (0, 0) rightwards and down, and gives the size they take.
Vec2 SetInLines(const std::vector<Ref<Node>>& holders, float width) {
    Vec2 pen;
    Vec2 size;
    for (const Ref<Node> holder : holders) {
        // Extent measures in the world, so each pass starts from the origin, and the stage must
        // not be moved or scaled until the last pass is done.
        holder->SetLocalPosition({});
        const Rect extent = Extent(holder);
        // The first in a line stays there even when too wide. With a width of 1000 and extents 400
        // wide, two take 900; the third would reach 1350, so it starts a line below the lowest
        // bottom so far.
        if (pen.x > 0 && pen.x + extent.Size().x + kGap > width)
            pen = {0, size.y};
        // The pen counts downwards while world y goes up. At pen.x 450 an extent from -200 to 200
        // moves by 675, which puts its left edge at 475.
        holder->SetLocalPosition({pen.x + kGap / 2 - extent.min.x, -pen.y - kGap / 2 - extent.max.y});
        pen.x += extent.Size().x + kGap;
        size = {std::max(size.x, pen.x), std::max(size.y, pen.y + extent.Size().y + kGap)};
    }
    return size;
}

/// Side by side in the middle of the screen, smaller than `scale` when they would not fit.
void Arrange(Ref<Node> stage, float scale) {
    constexpr float kShrink = 0.95F;
    const Vec2 screen = engine::Screen::Size();
    // A lone template keeps its own place and gets `scale` as asked, even where it overflows the
    // screen.
    if (stage->ChildCount() > 1) {
        Vec2 size = SetInLines(stage->Children(), screen.x / scale);
        // Shrinking leaves room for longer lines, so they are set out anew each time. On a screen
        // 1000 wide, a holder that takes 1250 goes from scale 1 to about 0.77 in five passes.
        while (size.x * scale > screen.x || size.y * scale > screen.y) {
            scale *= kShrink;
            size = SetInLines(stage->Children(), screen.x / scale);
        }
        // The lines span (0, 0) to (size.x, -size.y), so this centres them on the origin: 900 by
        // 600 at scale 0.5 moves by (-225, 150).
        stage->SetLocalPosition(Vec2{-size.x, size.y} * scale / 2);
    }
    stage->SetScale(scale);
}

/// Gives the node above everything that is shown.
Ref<Node> BuildStage(Harness& game, const PreviewOptions& options) {
    // The first path decides: with a scene, further templates and the backdrop are ignored. The
    // frame run here comes before Preview's clock starts.
    if (options.templates.front().starts_with("scenes/")) {
        engine::Scene::Load(options.templates.front());
        game.Frame();
        return engine::Scene::Root();
    }
    if (!options.backdrop.empty()) {
        const Ref<Node> backdrop = Node::Create("backdrop");
        backdrop->Add<engine::Image>()->SetSprite(engine::Sprite::Load(options.backdrop));
    }
    const Ref<Node> stage = Node::Create("stage");
    for (const std::string& path : options.templates) {
        const Ref<Node> holder = Node::Create("holder", stage);
        holder->SetSize(engine::Screen::Size());
        engine::Instantiate(path, holder);
    }
    return stage;
}

void Show(Ref<Node> stage, const std::string& path) {
    for (const Ref<Node> top : stage->Children())
        if (const Ref<Node> node = top->Search(path))
            node->SetActive(true);
}

/// Over a plain colour, on which dark outlines can be judged.
platform::Image Photograph(Harness& game) {
    platform::Screen& screen = game.device().screen;
    const platform::TextureId plain = screen.CreateTexture({1, 1, {kPlainBackground.begin(), kPlainBackground.end()}});
    platform::DrawList list = game.engine().BuildDrawList();
    const int corner = static_cast<int>(list.vertices.size());
    const Vec2 reach = engine::Screen::Size() * 2;
    // The batch goes first, to be drawn beneath the rest, but its vertices and indices go last, so
    // that those the other batches refer to don't shift. Both counts must be read before the lists
    // grow.
    list.batches.insert(list.batches.begin(),
                        {.texture = plain, .firstIndex = static_cast<int>(list.indices.size()), .indexCount = 3});
    // One triangle twice as wide and high as the screen covers it all, as its long side just
    // passes through the far corner.
    list.vertices.insert(list.vertices.end(), {{0, 0}, {reach.x, 0}, {0, reach.y}});
    list.indices.insert(list.indices.end(), {corner, corner + 1, corner + 2});
    screen.Present(list);
    return screen.ReadPixels();
}

/// The photographs one under another, each cut to the heights that `extent` spans.
platform::Image Stack(const std::vector<platform::Image>& photographs, const Rect& extent) {
    const platform::Image& first = photographs.front();
    // World y is 0 in the middle and grows upwards, while rows count from the top: a quarter of
    // the canvas above the middle is row 250 of 1000. Clamping keeps the cut inside the picture.
    const auto rowAt = [&](float worldY) {
        const float row = (0.5F - worldY / platform::kCanvasHeight) * static_cast<float>(first.height);
        return std::clamp(static_cast<int>(row), 0, first.height - 1);
    };
    const int top = rowAt(extent.max.y + kRowMargin);
    const int rows = rowAt(extent.min.y - kRowMargin) - top + 1;
    platform::Image sheet{first.width, 0, {}};
    for (const platform::Image& photograph : photographs) {
        const std::uint8_t* start = photograph.At(0, top);
        sheet.pixels.insert(sheet.pixels.end(), start,
                            start + static_cast<std::ptrdiff_t>(rows) * first.width * platform::Image::kChannels);
        sheet.height += rows;
    }
    return sheet;
}

int Preview(PreviewOptions options) {
    options.launch.engineComponentsOnly = true;
    // Refers to this function's own copy of the options, which outlives the game.
    options.launch.entry = [&](engine::Engine&) { UseTextTable(options.launch.language); };
    Harness game(options.launch);
    const Ref<Node> stage = BuildStage(game, options);
    for (const std::string& path : options.shown)
        Show(stage, path);
    if (stage != engine::Scene::Root())
        Arrange(stage, options.scale);

    // At one moment triggers come before photographs, which have no trigger's name.
    std::multimap<float, std::string> timeline;
    for (const std::string& trigger : options.triggers) {
        const auto at = trigger.find('@');
        timeline.emplace(at == std::string::npos ? 0 : std::stof(trigger.substr(at + 1)), trigger.substr(0, at));
    }
    // This adds at least one photograph, which front() below and in Stack relies on.
    for (const float time : options.times.empty() ? std::vector{1.0F} : options.times)
        timeline.emplace(time, "");

    std::vector<platform::Image> photographs;
    Rect extent = Extent(stage);
    float now = 0;
    for (const auto& [time, trigger] : timeline) {
        // The half frame keeps rounding from changing a photograph's frame. Where the time is a
        // whole 10 frames, a trigger goes out after 10 and the photograph is taken after 11, so it
        // can show what the trigger did.
        for (; now < time + (trigger.empty() ? Harness::kFrameSeconds / 2 : 0); now += Harness::kFrameSeconds)
            game.Frame();
        if (trigger.empty()) {
            photographs.push_back(Photograph(game));
            extent = Union(extent, Extent(stage));
        } else {
            for (const auto& animator : stage->GetInTree<engine::Animator>())
                animator->SetTrigger(trigger);
        }
    }
    platform::SavePng(photographs.size() == 1 ? photographs.front() : Stack(photographs, extent), options.output);
    return ReportErrors(game);
}

std::function<int()> Declare(CLI::App& command) {
    const auto options = std::make_shared<PreviewOptions>();
    AddLaunchOptions(command, options->launch);
    command.add_option("templates", options->templates, "Template paths, or one \"scenes/NAME\"")->required();
    command.add_option("--out", options->output, "The PNG file to write")->required();
    // One value for each --trigger, so that the template paths after it aren't taken for more
    // triggers.
    command.add_option("--trigger", options->triggers, "NAME or NAME@SECONDS: sent to every animator")
        ->allow_extra_args(false);
    command.add_option("--at", options->times, "One row at this many seconds (1 without)")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--show", options->shown, "Activates the node at this path")->allow_extra_args(false);
    command.add_option("--back", options->backdrop, "A picture to show behind them");
    command.add_option("--scale", options->scale, "Shows them this much larger")->check(CLI::PositiveNumber);
    return [options] { return Preview(*options); };
}

// Its initialiser registers the command before main uses it, so nothing has to call into here by
// name.
const bool kRegistered = RegisterSubcommand("preview", "Photograph templates, with no game running", &Declare);

}  // namespace
