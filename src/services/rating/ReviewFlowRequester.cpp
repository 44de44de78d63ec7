#include "services/rating/ReviewFlowRequester.h"

#include "core/utilities/CustomLogger.h"
#include "engine/assets/EnumNames.h"
#include "providers/Providers.h"

namespace Rating {

using namespace Engine;
using Providers::ReviewError;

Routine ReviewFlowRequester::RequestReview() {
    // Held here as well, since a second request replaces the field while this one is still waiting.
    const auto client = _client = Providers::Current().review.CreateClient();

    const auto request = client->RequestFlow();
    while (!request->done) co_await NextFrame();
    if (request->error != ReviewError::NoError) {
        CustomLogger::Log(*this, EnumName(request->error));
        co_return;
    }

    _reviewInfo = request->info;
    const auto launch = client->LaunchFlow(*_reviewInfo);
    while (!launch->done) co_await NextFrame();
    _reviewInfo.reset();
    if (launch->error != ReviewError::NoError) CustomLogger::Log(*this, EnumName(launch->error));
}

}  // namespace Rating
