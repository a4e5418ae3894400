/*
 * Checks how software drawing is told from a real GPU, by the renderer's name and by the DRM nodes
 * a kernel lists. The node cases never read the machine's own devices: SetUp builds each case's
 * nodes as a directory tree, the test passes its class directory to HasGpuRenderNode, and TearDown
 * deletes it.
 */
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace trollwick {
namespace {

namespace fs = std::filesystem;

TEST(IsSoftwareRasteriser, KnowsMesasSoftwareRenderersFromRealGpus) {
  EXPECT_TRUE(IsSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(IsSoftwareRasteriser("Software Rasterizer"));
  EXPECT_TRUE(IsSoftwareRasteriser("softpipe"));
  EXPECT_FALSE(IsSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
  // A real GPU's name can mention LLVM too, so that word alone must not mean software.
  EXPECT_FALSE(IsSoftwareRasteriser("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"));
}

// A kernel's DRM devices as /sys/class/drm shows them: each node a directory whose device
// links to its driver.
struct DrmNode {
  const char* Name;
  const char* Driver;  // nothing: no driver link
};
struct DrmCase {
  // Becomes the test's name, so only letters, digits and underscores, and no two alike.
  const char* What;
  std::vector<DrmNode> Nodes;
  bool Gpu;
};

class DrmDevices : public ::testing::TestWithParam<DrmCase> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("trollwick-drm-" + std::to_string(std::random_device()()));
    fs::create_directories(root_ / "drivers");
    // With no nodes the class directory is never made, so NoDrmAtAll passes a path that does not
    // exist.
    for (const DrmNode& node : GetParam().Nodes) {
      fs::create_directories(root_ / "class" / node.Name / "device");
      if (!node.Driver) continue;
      fs::create_directories(root_ / "drivers" / node.Driver);
      // The driver's name shows only as the last part of the link's target, such as drivers/i915.
      fs::create_directory_symlink(root_ / "drivers" / node.Driver, root_ / "class" / node.Name / "device" / "driver");
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_P(DrmDevices, AGpuIsARenderNodeOfARealDriver) { EXPECT_EQ(HasGpuRenderNode(root_ / "class"), GetParam().Gpu); }

// A card node alone is no GPU, one real render node beside a virtual one is enough, and a render
// node without a driver link counts as real.
INSTANTIATE_TEST_SUITE_P(
    Kernels, DrmDevices,
    ::testing::Values(
        DrmCase{"NoDrmAtAll", {}, false},
        DrmCase{"OnlyADisplayWithoutRendering", {{"card0", "simpledrm"}, {"card0-Virtual-1", nullptr}}, false},
        DrmCase{"VirtualMemorySharing", {{"card0", "vgem"}, {"renderD128", "vgem"}}, false},
        DrmCase{"AnIntelGpu", {{"card0", "i915"}, {"renderD128", "i915"}}, true},
        DrmCase{"AGpuBesideAVirtualNode", {{"renderD128", "vkms"}, {"renderD129", "amdgpu"}}, true},
        DrmCase{"ARenderNodeOfUnknownDriver", {{"renderD128", nullptr}}, true}),
    [](const auto& info) { return std::string(info.param.What); });

}  // namespace
}  // namespace trollwick
