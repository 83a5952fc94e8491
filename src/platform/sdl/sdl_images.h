#pragma once

#include "platform/image.h"

#include <string>

namespace platform {

class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();

    std::optional<Image> Decode(std::string_view bytes) const override;
};

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Image& image, const std::string& file);

}  // namespace platform
