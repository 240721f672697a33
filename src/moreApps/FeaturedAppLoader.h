#pragma once

#include "moreApps/AppCatalogue.h"
#include "moreApps/AppPictures.h"

namespace romp {

class Json;

/// Settles which data are in force (the server's, their copy stored earlier in this run, or the built-in ones) and gets
/// the featured app's icon from them. Every failure ends in the built-in data.
class FeaturedAppLoader {
public:
    using Receiver = std::function<void(const FeaturedChoice&, const FetchedGraphic&)>;

    /// The receiver is called at once or later, and not at all by a load that finds no app to feature.
    FeaturedAppLoader(Toolkit& toolkit, AppCatalogue& catalogue, const AppPictures& pictures, Receiver receiver);

    /// Takes the place of a load that is still waiting.
    void load();
    void cancel() { pending_.cancel(); }

private:
    enum class Source { Remote, Sandbox };

    void fetchRemoteData();
    void storeLocally(const Json& record);
    /// The decoded record, if the text is accepted.
    std::optional<Json> takeDataText(const std::string& text, Source source);
    bool settleIcon(const FeaturedChoice& choice, Source source);
    void downloadIcon(const FeaturedChoice& choice, Source source);
    void useBuiltInData();

    Toolkit& toolkit_;
    AppCatalogue& catalogue_;
    const AppPictures& pictures_;
    Receiver receiver_;
    Subscription pending_;
};

}  // namespace romp
