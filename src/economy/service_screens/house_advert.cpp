/*
 * Runs an advert page from the data that the device's service screen holds, which is read afresh
 * through `Page()` at each use. `Awake` picks the poster and starts the bar. `Update` then copies
 * the seconds left into the label and, at zero, swaps the running part for the finished one. The
 * close button answers the service screen with false.
 */
#include "core/core.h"
#include "core/widgets/progress_bar.h"
#include "platform/device.h"
#include "platform/service_screen.h"

#include <vector>

/// The local advert networks' page: a poster for one of our games, the seconds left, and a close button.
class HouseAdvert final : public Component {
    static const platform::ServiceScreen::HouseAdvert* Page() {
        return engine::Device().serviceScreen.Get<platform::ServiceScreen::HouseAdvert>();
    }

    void Load(const Properties& properties) override {
        properties.Read("posters", m_posters);
        properties.Read("countdown", m_countdown);
        properties.Read("bar", m_bar);
        properties.Read("running", m_running);
        properties.Read("finished", m_finished);
        properties.Read("close", m_close);
    }

    void Awake() override {
        // The remainder wraps the campaign number round the list, so with 3 posters campaign 7
        // shows index 1. The template must list at least one poster.
        m_posters[static_cast<std::size_t>(Page()->campaign) % m_posters.size()]->SetActive(true);
        m_countdown->SetText(ToString(Page()->secondsLeft));
        // The bar fills on its own tween, timed once from the seconds left at this moment;
        // `Update` corrects only the label.
        Tween::Value(this, 0, 1, static_cast<float>(Page()->secondsLeft),
                     [this](float share) { m_bar->SetProgress(share); });
        CommonFunctions::WireButton(m_close, [] {
            PlaySound(kButtonClickSound);
            engine::Device().serviceScreen.Close(false);
        });
    }

    void Update() override {
        // `Page()` turns null once the screen no longer holds an advert, which can come before
        // this node is destroyed. The finished part doubles as the flag that keeps the ending, and
        // its sound, from repeating.
        if (!Page() || m_finished->IsActive()) {
            return;
        }
        m_countdown->SetText(ToString(Page()->secondsLeft));
        if (Page()->secondsLeft == 0) {
            m_running->SetActive(false);
            m_finished->SetActive(true);
            PlaySound("sparkle");
        }
    }

    std::vector<Ref<Node>> m_posters;
    Ref<Text> m_countdown;
    Ref<ProgressBar> m_bar;
    Ref<Node> m_running;   // shown while the seconds run
    Ref<Node> m_finished;  // and this one afterwards
    Ref<Button> m_close;
};

REGISTER_COMPONENT(HouseAdvert);
