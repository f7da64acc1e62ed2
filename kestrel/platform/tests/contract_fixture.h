#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kestrel/platform/tests/contract_world.h"

namespace kestrel::platform::contract {

// Every contract test starts in a fresh world of the implementation under test.
class Contract : public ::testing::Test {
 protected:
  std::unique_ptr<ContractWorld> world = makeContractWorld();
  Registry& registry = world->registry();
  FileSystem& files = world->files();
  Processes& processes = world->processes();
  Shell& shell = world->shell();

  static std::string branch(std::string_view below = {}) {
    std::string path(kBranch);
    if (!below.empty()) path += "\\" + std::string(below);
    return path;
  }
};

}  // namespace kestrel::platform::contract
