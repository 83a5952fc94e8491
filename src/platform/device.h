#pragma once

namespace platform {

class Analytics;
class Assets;
class Audio;
class Clock;
class ImageDecoder;
class Input;
class KeyValueStore;
class PrimaryAdverts;
class Purchases;
class Screen;
class SecondaryAdverts;
class ServicePump;
class ServiceScreen;
class Social;
class System;
class Typesetter;
struct Configuration;

/// Everything the game needs from the machine it runs on. `SdlDevice` is the real one and `HeadlessDevice` the scripted
/// one; they own the parts and outlive the engine. Include the header of each part that you use.
struct Device {
    Screen& screen;
    Input& input;
    Audio& audio;
    Assets& assets;
    ImageDecoder& images;
    Typesetter& typesetter;
    KeyValueStore& store;
    Clock& clock;
    System& system;
    const Configuration& configuration;

    ServicePump& services;
    ServiceScreen& serviceScreen;
    Purchases& purchases;
    PrimaryAdverts& primaryAdverts;
    SecondaryAdverts& secondaryAdverts;
    Analytics& analytics;
    Social& social;
};

}  // namespace platform
