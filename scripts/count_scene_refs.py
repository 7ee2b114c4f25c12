#!/usr/bin/env python3
# Counts what a template copy could get wrong: raw pointer fields to scene objects, transforms or
# components inside component classes (eng::Ref fields follow copies by themselves), and
# hand-written RemapReferences bodies.   usage: scripts/count_scene_refs.py [repo] [-v]
import re,os,sys
args=[a for a in sys.argv[1:] if a!='-v']
root=args[0] if args else '.'
verbose='-v' in sys.argv
dirs="engine framework progress hub level preparation decoration marble rewards meta services".split()
cls=re.compile(r'\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{')
heads={}
for d in dirs:
  for dp,_,fs in os.walk(os.path.join(root,d)):
    for f in fs:
      if f.endswith('.h'): heads[os.path.join(dp,f)]=open(os.path.join(dp,f),errors='ignore').read()
bases={}
for p,t in heads.items():
  for m in cls.finditer(t): bases.setdefault(m.group(1),[]).append(m.group(2))
comp={'Component','GameObject','Transform'}
ch=True
while ch:
  ch=False
  for c,bl in bases.items():
    if c not in comp and any(set(re.findall(r'\w+',b))&(comp|{'ComponentOf'}) for b in bl): comp.add(c);ch=True
ptr=re.compile(r'^\s+(?:const\s+)?(?:eng::)?(\w+)\s*\*\s*(?:const\s+)?\w+\s*(?:=\s*nullptr|\{\s*\}|\[\w+\])?\s*(?:,\s*\*?\s*\w+\s*(?:=\s*nullptr)?\s*)*;')
vec=re.compile(r'^\s+std::(?:vector|array)<\s*(?:const\s+)?(?:eng::)?(\w+)\s*\*\s*(?:,[^>]*)?>\s*\w+')
n=0;per={}
for p,t in sorted(heads.items()):
  for m in cls.finditer(t):
    if m.group(1) not in comp or m.group(1) in ('Component','GameObject','Transform'): continue
    i=m.end();depth=1
    while depth and i<len(t):
      depth+= {'{':1,'}':-1}.get(t[i],0); i+=1
    for l in t[m.end():i].split('\n'):
      mm=ptr.match(l) or vec.match(l)
      if mm and mm.group(1) in comp and '(' not in l:
        n+=1; d=os.path.relpath(p,root).split(os.sep)[0]; per[d]=per.get(d,0)+1
        if verbose: print(p,l.strip())
bodies=0
for d in dirs+['tests']:
  for dp,_,fs in os.walk(os.path.join(root,d)):
    for f in fs:
      if f.endswith(('.h','.cpp')):
        bodies+=len(re.findall(r'void\s+(?:\w+::)?RemapReferences\s*\([^)]*\)\s*(?:const\s*)?(?:override\s*)?\{',open(os.path.join(dp,f),errors='ignore').read()))
print('raw pointer fields in components:',n,per)
print('RemapReferences bodies:',bodies)
