#pragma once

// The name of a parameterised test's case: its parameter's `name`, so that a failure says
// which row of the table failed. For INSTANTIATE_TEST_SUITE_P.

#include <string>

struct CaseName {
    template <class Info> std::string operator()(const Info& tested) const {
        return std::string(tested.param.name);
    }
};
