// The answers a faked question gives, taken in order; a fixed answer once they run out.
#pragma once

#include <deque>

namespace veltramx::test {

template <typename T>
T NextAnswer(std::deque<T>& answers, T whenEmpty) {
    if (answers.empty()) return whenEmpty;
    const T answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace veltramx::test
