/* LD_PRELOAD shim of the device rig: an open of one of the rig's plain
   /dev/hidrawN files becomes a connection to the rig's kernel model, and
   the hidraw ioctls on it become messages to that model. Everything else
   passes on to the C library. The plain file is opened first, so its mode
   gives a real EACCES and its absence a real ENOENT. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "RigWire.h"

#define MAX_FDS 4096
static unsigned char rig_fds[MAX_FDS]; /* 1: the descriptor is a rig node */

typedef int (*open_fn)(const char*, int, ...);
typedef int (*openat_fn)(int, const char*, int, ...);
typedef int (*close_fn)(int);
typedef int (*ioctl_fn)(int, unsigned long, ...);

static void* next_symbol(const char* name) { return dlsym(RTLD_NEXT, name); }

static int is_rig_fd(int fd) { return fd >= 0 && fd < MAX_FDS && rig_fds[fd]; }

static int wants_rig(const char* path) {
  return path != NULL && getenv(RIG_SOCKET_ENV) != NULL && strncmp(path, RIG_NODE_PREFIX, strlen(RIG_NODE_PREFIX)) == 0;
}

/* One request and its answer; a connection the model closed is a device
   the kernel no longer has. */
static int exchange(int fd, uint32_t op, const void* data, uint32_t size, struct RigAnswer* answer) {
  struct RigRequest request;
  if (size > RIG_MAX_DATA) {
    errno = EINVAL;
    return -1;
  }
  request.op = op;
  request.size = size;
  if (size > 0) memcpy(request.data, data, size);
  if (send(fd, &request, offsetof(struct RigRequest, data) + size, MSG_NOSIGNAL) < 0) {
    errno = ENODEV;
    return -1;
  }
  ssize_t got = recv(fd, answer, sizeof *answer, 0);
  if (got < (ssize_t)offsetof(struct RigAnswer, data)) {
    errno = ENODEV;
    return -1;
  }
  if (answer->result < 0) {
    errno = answer->error;
    return -1;
  }
  return 0;
}

static int open_rig_node(const char* path, int flags, int plain_fd) {
  close_fn real_close = (close_fn)next_symbol("close");
  real_close(plain_fd);
  int fd = socket(AF_UNIX, SOCK_SEQPACKET | ((flags & O_CLOEXEC) ? SOCK_CLOEXEC : 0), 0);
  if (fd < 0) return -1;
  struct sockaddr_un address;
  memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  strncpy(address.sun_path, getenv(RIG_SOCKET_ENV), sizeof address.sun_path - 1);
  const char* name = strrchr(path, '/') + 1;
  struct RigAnswer answer;
  if (connect(fd, (struct sockaddr*)&address, sizeof address) != 0 ||
      exchange(fd, RIG_OPEN, name, (uint32_t)strlen(name), &answer) != 0) {
    int error = errno == ENODEV ? ENOENT : errno;
    real_close(fd);
    errno = error;
    return -1;
  }
  if (fd < MAX_FDS) rig_fds[fd] = 1;
  return fd;
}

static int after_open(const char* path, int flags, int fd) {
  if (fd < 0 || !wants_rig(path)) return fd;
  return open_rig_node(path, flags, fd);
}

static mode_t mode_argument(int flags, va_list args) {
  return ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) ? va_arg(args, mode_t) : 0;
}

#define DEFINE_OPEN(name)                                    \
  int name(const char* path, int flags, ...) {               \
    va_list args;                                            \
    va_start(args, flags);                                   \
    mode_t mode = mode_argument(flags, args);                \
    va_end(args);                                            \
    open_fn real = (open_fn)next_symbol(#name);              \
    return after_open(path, flags, real(path, flags, mode)); \
  }

#define DEFINE_OPENAT(name)                                       \
  int name(int dir, const char* path, int flags, ...) {           \
    va_list args;                                                 \
    va_start(args, flags);                                        \
    mode_t mode = mode_argument(flags, args);                     \
    va_end(args);                                                 \
    openat_fn real = (openat_fn)next_symbol(#name);               \
    return after_open(path, flags, real(dir, path, flags, mode)); \
  }

DEFINE_OPEN(open)
DEFINE_OPEN(open64)
DEFINE_OPENAT(openat)
DEFINE_OPENAT(openat64)

/* The fortified entry points glibc's headers route some opens through. */
int __open_2(const char* path, int flags) { return open(path, flags); }
int __open64_2(const char* path, int flags) { return open(path, flags); }

int close(int fd) {
  if (fd >= 0 && fd < MAX_FDS) rig_fds[fd] = 0;
  return ((close_fn)next_symbol("close"))(fd);
}

static int rig_ioctl(int fd, unsigned long request, void* argument) {
  struct RigAnswer answer;
  const unsigned size = _IOC_SIZE(request);
  switch (_IOC_NR(request)) {
    case _IOC_NR(HIDIOCGRDESCSIZE):
      if (exchange(fd, RIG_GET_DESC_SIZE, NULL, 0, &answer) != 0) return -1;
      *(int*)argument = answer.result;
      return 0;
    case _IOC_NR(HIDIOCGRDESC): {
      struct hidraw_report_descriptor* descriptor = argument;
      if (exchange(fd, RIG_GET_DESC, NULL, 0, &answer) != 0) return -1;
      uint32_t n = answer.size < descriptor->size ? answer.size : descriptor->size;
      memcpy(descriptor->value, answer.data, n);
      return 0;
    }
    case _IOC_NR(HIDIOCGRAWINFO):
      if (exchange(fd, RIG_GET_RAW_INFO, NULL, 0, &answer) != 0) return -1;
      memcpy(argument, answer.data, sizeof(struct hidraw_devinfo));
      return 0;
    case 0x06: /* HIDIOCSFEATURE(len) */
      if (exchange(fd, RIG_SET_FEATURE, argument, size, &answer) != 0) return -1;
      return answer.result;
    case 0x07: /* HIDIOCGFEATURE(len) */
      if (exchange(fd, RIG_GET_FEATURE, argument, size, &answer) != 0) return -1;
      memcpy(argument, answer.data, answer.size < size ? answer.size : size);
      return answer.result;
    default:
      errno = ENOTTY;
      return -1;
  }
}

int ioctl(int fd, unsigned long request, ...) {
  va_list args;
  va_start(args, request);
  void* argument = va_arg(args, void*);
  va_end(args);
  if (is_rig_fd(fd) && _IOC_TYPE(request) == 'H') return rig_ioctl(fd, request, argument);
  return ((ioctl_fn)next_symbol("ioctl"))(fd, request, argument);
}
