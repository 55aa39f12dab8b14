#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <chrono>

// End-to-end tests wait for what a step brings about, never for a guessed time: a guess that
// is long enough on a quiet machine is too short on a busy one, and slows every run.

// Polls `condition` until it holds or `timeout` has passed, processing events between tries so
// that the test's own servers and processes go on meanwhile. Whether it holds at the end.
template <typename Condition>
bool waitUntil(Condition&& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

// For what must not happen: whether `condition` keeps holding for the whole of `duration`.
// It is polled meanwhile, so a break fails the test when it comes, not at the end.
template <typename Condition>
bool holdsFor(Condition&& condition, std::chrono::milliseconds duration)
{
    return !waitUntil([&] { return !condition(); }, duration);
}
