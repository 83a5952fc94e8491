/*
 * Works out how long an Ogg Vorbis clip lasts by dividing the sample count in its last page by the
 * rate in its identification packet. Each answer is kept by clip name, failures included, so one
 * `ClipLengths` asks the assets for a file once.
 */
#include "platform/clip_lengths.h"

#include "platform/assets.h"

#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kPageMark("OggS\0", 5);
constexpr std::string_view kIdentificationMark = "\x01vorbis";
constexpr std::size_t kSampleCountOffset = 6;  // in a page: the samples up to its end
constexpr std::size_t kSampleRateOffset = 12;  // in the identification packet

std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    // A field that reaches past the end reads as 0, so a file cut off before its rate gets no
    // length.
    if (offset + count <= bytes.size())
        while (count-- > 0)
            value = value << 8 | static_cast<std::uint8_t>(bytes[offset + count]);
    return value;
}

std::optional<float> Measure(std::string_view ogg) {
    const auto identification = ogg.find(kIdentificationMark);
    if (!ogg.starts_with(kPageMark) || identification == std::string_view::npos)
        return std::nullopt;
    const auto rate = LittleEndian(ogg, identification + kSampleRateOffset, 4);
    if (rate == 0)
        return std::nullopt;
    // This search cannot fail, as the first page has already matched. 88200 samples at a rate of
    // 44100 give 2 seconds.
    const auto samples = LittleEndian(ogg, ogg.rfind(kPageMark) + kSampleCountOffset, 8);
    return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

std::optional<float> ClipLengths::Of(std::string_view clip) {
    auto known = m_known.find(clip);
    if (known == m_known.end())
        known = m_known.emplace(clip, Measure(m_assets.Read(FileOf(clip)).value_or(""))).first;
    return known->second;
}

}  // namespace platform
