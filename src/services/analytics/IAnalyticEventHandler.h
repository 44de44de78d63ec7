#pragma once

namespace Analytics {

enum class AnalyticsProgressionEvent { AppStarted, Started, Completed, Failed, WaveStarted, WaveFailed, WaveCompleted };

// One analytics back end. `T` is the record that describes a level.
template <class T>
class IAnalyticEventHandler {
public:
    virtual ~IAnalyticEventHandler() = default;

    virtual void Initialize() = 0;
    virtual void LogLevelEvent(AnalyticsProgressionEvent event, const T& eventInfo) = 0;
    virtual void LogWaveEvent(AnalyticsProgressionEvent event, const T& eventInfo) = 0;
    virtual void LogCustomEvent(AnalyticsProgressionEvent event) = 0;
    virtual void LogNetworkDisconnectedEvent(bool connected) = 0;
};

}  // namespace Analytics
