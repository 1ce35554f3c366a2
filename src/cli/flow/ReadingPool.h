#pragma once

#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace chronoscribe {

// The threads that read and check photos (the global pool): never more than
// there are photos. A map starts every thread its pool allows before the
// first one takes its item, and starting and ending threads that get nothing
// costs a run over a few photos more than reading them.
class ReadingPool {
public:
    static void limitToPhotos(qsizetype photos)
    {
        QThreadPool::globalInstance()->setMaxThreadCount(
            int(std::clamp<qsizetype>(photos, 1, QThread::idealThreadCount())));
    }
};

} // namespace chronoscribe
