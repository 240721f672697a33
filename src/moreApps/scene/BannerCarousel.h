#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace romp {

class AppLinks;
class AppPictures;
class Group;
class ScrollablePage;
struct BannerData;
struct Screen;

/// The endless strip of banners at the top of the more-apps page, with its dots. It starts on the second banner.
class BannerCarousel {
public:
    BannerCarousel(Group& page, const Screen& screen, const std::vector<BannerData>& banners,
                   const AppPictures& pictures, AppLinks& links);

    void slideToFirst();

private:
    Ref<ScrollablePage> strip_;
};

}  // namespace romp
