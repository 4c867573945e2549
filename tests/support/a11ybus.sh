# The AT-SPI accessibility bus, as a desktop session starts it, on the session bus that
# DBUS_SESSION_BUS_ADDRESS names; sourced, not run.
#
# start_a11y_bus <folder>: starts the bus launcher (its log goes to <folder>/launcher.log)
# and returns once the bus has an owner; sets a11y_launcher_pid (the caller stops it).
# Returns 1 when none comes within 10 s.
start_a11y_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/launcher.log" 2>&1 &
  a11y_launcher_pid=$!
  local _
  for _ in $(seq 100); do
    a11y_bus_up && return 0
    sleep 0.1
  done
  return 1
}

# Asked of the session bus itself, so that no second launcher is started by bus activation.
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
