#pragma once
#include <cstddef>
#include <string>

namespace gh {

/// In a forked child (see child_process.h): mounts a fresh file system of `bytes` at `dir`,
/// seen by this child alone, so that a test can fill it up. False, with `why`, where the
/// system does not let a process make one.
bool MountSmallDiskInChild(const std::string& dir, size_t bytes, std::string* why);

/// Writes a filler file in `dir` until the disk holds no more.
void FillDisk(const std::string& dir);

}  // namespace gh
