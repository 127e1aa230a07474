/*
 * Keeps one set of directories, created on the first call.
 */
#include "job/job_directories.h"

JobDirectories& Directories() {
  static JobDirectories directories;
  return directories;
}
