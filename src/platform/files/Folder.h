#pragma once

namespace romp {

enum class Folder {
    Resources,  ///< Shipped with the game; read only.
    Documents,  ///< Kept between runs.
    Temporary,  ///< May be gone by the next run.
};

}  // namespace romp
