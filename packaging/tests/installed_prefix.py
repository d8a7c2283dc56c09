#!/usr/bin/env python3
"""An installed prefix is whole and runs on its own: `cmake --install` into a fresh folder, the desktop entry and
AppStream data validate, the installed executable reads the installed data (not the source tree's) and its robot
wins a game. Usage: installed_prefix.py BUILD_DIR."""
import os, shutil, subprocess, sys, tempfile

build = sys.argv[1]
failures = []


def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        failures.append(what)


with tempfile.TemporaryDirectory() as tmp:
    prefix = os.path.join(tmp, 'prefix')
    r = subprocess.run(['cmake', '--install', build, '--prefix', prefix], capture_output=True, text=True)
    check(r.returncode == 0, 'cmake --install: ' + r.stderr.strip()[-300:])
    share = os.path.join(prefix, 'share')
    for rel in ['../bin/mossaria', 'applications/com.quillfin.mossaria.desktop',
                'metainfo/com.quillfin.mossaria.metainfo.xml', 'icons/hicolor/scalable/apps/com.quillfin.mossaria.svg',
                'mossaria/assets/scenes/MainMenu.json', 'mossaria/generated/audio']:
        check(os.path.exists(os.path.join(share, rel)), 'installed ' + rel)
    if shutil.which('rsvg-convert'):
        for size in (48, 64, 128, 256, 512):
            check(os.path.exists(f'{share}/icons/hicolor/{size}x{size}/apps/com.quillfin.mossaria.png'), f'icon {size}px')

    for tool, args in (('desktop-file-validate', [f'{share}/applications/com.quillfin.mossaria.desktop']),
                       ('appstreamcli', ['validate', '--no-net', f'{share}/metainfo/com.quillfin.mossaria.metainfo.xml'])):
        if not shutil.which(tool):
            check(False, f'{tool} is missing (scripts/install-deps.sh installs it)')
            continue
        r = subprocess.run([tool] + args, capture_output=True, text=True)
        errors = [l for l in (r.stdout + r.stderr).splitlines() if ': error:' in l or l.startswith('E:')]
        check(r.returncode == 0 and not errors, f'{tool}: ' + ' | '.join(errors))

    # Nothing may steer the installed copy back to the source tree.
    env = {k: v for k, v in os.environ.items() if not k.startswith('MOSSARIA_')}
    env['SDL_AUDIODRIVER'] = 'dummy'
    exe = os.path.join(prefix, 'bin', 'mossaria')
    broken = os.path.join(share, 'mossaria/assets/scenes/OnlyInThePrefix.json')
    with open(broken, 'w') as f:
        f.write('{"scene": ')
    r = subprocess.run([exe, '--check-assets'], capture_output=True, text=True, env=env, cwd=tmp)
    check(r.returncode != 0 and 'OnlyInThePrefix.json' in r.stdout + r.stderr,
          'the installed copy checks the installed assets')
    os.remove(broken)
    r = subprocess.run([exe, '--headless', '--autoplay', 'TheRightShape', '--profile', os.path.join(tmp, 'profile')],
                       capture_output=True, text=True, env=env, cwd=tmp, timeout=600)
    check(r.returncode == 0 and 'won' in r.stdout, 'the installed copy wins TheRightShape: ' + r.stdout.strip()[-200:])

sys.exit(1 if failures else 0)
