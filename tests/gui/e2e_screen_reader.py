"""The program through AT-SPI: the sheet's elements are there with their
names and states, the controls can be worked, and a relay is seen to pick up
when the point is thrown."""
import os
import subprocess
import sys
import time

import tempfile

import pyatspi

prog = sys.argv[1]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb', LANGUAGE='en', LC_ALL='C.UTF-8')
output = tempfile.TemporaryFile()
proc = subprocess.Popen([prog], env=env, stdout=output, stderr=subprocess.STDOUT)


def fail(message):
    print('FAIL:', message)
    proc.kill()
    proc.wait()
    output.seek(0)
    print(output.read().decode(errors='replace')[-3000:])
    sys.exit(1)


def wait_for(what, find, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if proc.poll() is not None:
            fail('the program ended with %s' % proc.returncode)
        found = find()
        if found:
            return found
        time.sleep(0.25)
    fail('not seen in %d s: %s' % (seconds, what))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == proc.pid:
                return app
        except Exception:
            pass
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1)


def find(root, name, role=None):
    for node in walk(root):
        try:
            if node.name == name and (role is None or node.getRoleName() == role):
                return node
        except Exception:
            pass
    return None


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def press(node, names=('Press', 'Toggle', 'press', 'toggle')):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    fail('%s has no press: %s' % (node.name, [action.getName(i) for i in range(action.nActions)]))


try:
    app = wait_for('the program on the accessibility bus', application)
    sheet = wait_for('the circuit sheet', lambda: find(app, 'Circuit sheet'))
    # Every element of the sheet is there, named, with its state in words.
    elements = list(sheet)
    if len(elements) < 50:
        fail('only %d elements on the sheet' % len(elements))
    unnamed = [e for e in elements if not e.name or not e.description]
    if unnamed:
        fail('%d elements without a name or description' % len(unnamed))
    names = {e.name for e in elements}
    # A picture of the sheet is named by what it draws, never by its identifier.
    for name in ('НПС', 'ОК', 'З', 'СП-6 стр18 41-42, 31-32'):
        if name not in names:
            fail('no element %s among %s' % (name, sorted(names)))
    relay = find(sheet, 'НПС')
    if relay.getRoleName() not in ('push button', 'toggle button'):
        fail('NPS is a %s' % relay.getRoleName())
    if 'released' not in relay.description or checked(relay):
        fail('NPS at rest: %r, checked %s' % (relay.description, checked(relay)))
    green = find(sheet, 'З')
    wait_for('the green lamp lit', lambda: checked(green))
    # The sections freed and the locking relays up through their boxes, then
    # the switch to minus: the start relay picks up.
    for box in ('8-22СП', '24СП'):
        press(wait_for('the box ' + box, lambda: find(app, box, 'check box')))
    locks = [n for n in walk(app) if n.name == 'З' and n.getRoleName() == 'check box']
    if len(locks) != 2:
        fail('%d boxes «З»' % len(locks))
    for box in locks:
        press(box)
    press(wait_for('the switch «-»', lambda: find(app, '-', 'radio button')))
    wait_for('NPS picked up', lambda: checked(relay) and 'attracted' in relay.description, 10)
    print('PASS: %d elements; NPS: %s' % (len(elements), relay.description.replace('\n', ' | ')))
finally:
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
