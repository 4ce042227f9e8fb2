#!/usr/bin/env python3
"""Keeps code names plain: no maker or vendor prefix and none of the old misspellings in any
identifier, and every file of a game folder of src inside that folder's namespace.
Text in string literals and comments is not looked at: stored keys, headers and log texts keep
the spelling that files, peers and players know, as named constants.
Usage: scripts/check_names.py  (from anywhere; exit 1 on a finding)"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FORBIDDEN = re.compile(r'Zentrik|zentrik|^ZK[A-Z]|^zk[A-Z]|IronSource|ironSource|ISMediation|FBManager|'
                       r'Controler|controler|Episole|episole|Obtacle|obtacle')
IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
# src folders whose code lives in a namespace of the folder's name; engine keeps its own layout
GAME_FOLDERS = {'ads', 'app', 'core', 'designtool', 'drawing', 'foundation', 'hints', 'items', 'leveldata',
                'loader', 'locale_audio', 'play', 'prefabs', 'progress', 'services', 'ui'}


def code_only(text):
    """The text with comments, string and character literals blanked out (lines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
            continue
        if text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * text.count('\n', i, j))
            i = j
            continue
        m = re.compile(r'R"([^(\s]{0,16})\(').match(text, i)
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            end = ')' + m.group(1) + '"'
            j = text.find(end, m.end())
            j = n if j < 0 else j + len(end)
            out.append('\n' * text.count('\n', i, j))
            i = j
            continue
        if c in '"\'' and not (c == "'" and i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(' ')
            i = j + 1
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def sources():
    listed = subprocess.run(['git', '-C', ROOT, 'ls-files', 'src', 'tests', 'bench', 'fuzz', 'tools'],
                            capture_output=True, text=True, check=True).stdout.split()
    return [f for f in listed if f.endswith(('.h', '.cpp'))]


def main():
    findings = []
    for rel in sources():
        path = os.path.join(ROOT, rel)
        if not os.path.isfile(path):
            continue
        with open(path, encoding='utf-8') as fh:
            text = fh.read()
        if FORBIDDEN.search(os.path.basename(rel)):
            findings.append(f'{rel}: file name carries an old prefix or misspelling')
        code = code_only(text)
        for number, line in enumerate(code.split('\n'), 1):
            for m in IDENT.finditer(line):
                if FORBIDDEN.search(m.group(0)):
                    findings.append(f'{rel}:{number}: {m.group(0)}')
        parts = rel.split('/')
        if parts[0] == 'src' and parts[1] in GAME_FOLDERS and code.strip() and \
                not re.search(r'^int main\(', code, re.M):
            if not re.search(r'^namespace ' + parts[1] + r'\b', code, re.M):
                findings.append(f'{rel}: not in namespace {parts[1]}')
    for f in findings:
        print(f)
    if findings:
        print(f'check_names: {len(findings)} findings (a stored spelling belongs in a string constant)')
        return 1
    print('check_names: names are clean')
    return 0


if __name__ == '__main__':
    sys.exit(main())
