/* The messages between the hidraw shim (in the program under test) and the
   rig's kernel model. One open of a /dev/hidrawN file is one SOCK_SEQPACKET
   connection; each message is one packet. Plain C: the shim is C. */
#ifndef VELTRAX_RIG_WIRE_H
#define VELTRAX_RIG_WIRE_H

#include <stdint.h>

/* The rig's model socket; without it the shim passes every call on. */
#define RIG_SOCKET_ENV "VELTRAX_RIG_SOCKET"
#define RIG_NODE_PREFIX "/dev/hidraw"
#define RIG_MAX_DATA 4096

enum RigOp {
  RIG_OPEN = 1,      /* data: the node's name, "hidraw3"; answer: error 0 or an errno */
  RIG_GET_DESC_SIZE, /* answer: result = descriptor size */
  RIG_GET_DESC,      /* answer: data = descriptor */
  RIG_GET_RAW_INFO,  /* answer: data = struct hidraw_devinfo */
  RIG_SET_FEATURE,   /* data: the report, report ID first; answer: result = bytes taken */
  RIG_GET_FEATURE,   /* data: size bytes, report ID first; answer: data = the report */
};

struct RigRequest {
  uint32_t op;
  uint32_t size;
  uint8_t data[RIG_MAX_DATA];
};

struct RigAnswer {
  int32_t result; /* -1 on failure */
  int32_t error;  /* the errno of a failure */
  uint32_t size;
  uint8_t data[RIG_MAX_DATA];
};

#endif
